// The machine's processes as /proc shows them, for the measures of a browser's CPU: each one's
// parent, its command line and the user and system time it has run.
import { readFileSync, readdirSync } from 'node:fs';

export const TicksPerSecond = 100; // Linux's USER_HZ, the unit of /proc/<pid>/stat's times

// Every process still there once read; one that ends meanwhile is left out.
export function processes() {
    const found = [];
    for (const pid of readdirSync('/proc').filter((name) => /^[0-9]+$/.test(name))) {
        try {
            const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
            // The command's name, in parentheses, may hold spaces and parentheses itself.
            const fields = stat.slice(stat.lastIndexOf(') ') + 2).split(' ');
            const command = readFileSync(`/proc/${pid}/cmdline`, 'utf8');
            found.push({ pid, parent: fields[1], command, ticks: Number(fields[11]) + Number(fields[12]) });
        } catch {
            // gone meanwhile
        }
    }
    return found;
}
