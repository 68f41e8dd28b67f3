// The CPU of one page slowed RATE times over, as Chromium emulates a slower device; a rate of
// 1 or less leaves it as it is. Set before the page loads, so that its start is slowed too.
export async function throttle(context, page, rate) {
    if (rate <= 1) return;
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate });
}
