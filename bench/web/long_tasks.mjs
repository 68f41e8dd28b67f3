// The page's longest task from now on, as the browser reports long tasks (over 50 ms), for
// the measures that say how smoothly the show runs once started.
export function watchLongTasks(page) {
    return page.evaluate(() => {
        window.longest = 0;
        new PerformanceObserver((list) => {
            for (const entry of list.getEntries())
                window.longest = Math.max(window.longest, entry.duration);
        }).observe({ type: 'longtask' });
    });
}

// In milliseconds; 0 when no task was long.
export const longestTask = (page) => page.evaluate(() => window.longest);
