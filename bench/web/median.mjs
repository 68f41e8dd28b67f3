// The median of the rounds or loads a measure took: the middle one, or the mean of the two
// middle ones of an even count.
export function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const half = sorted.length >> 1;
    return sorted.length % 2 ? sorted[half] : (sorted[half - 1] + sorted[half]) / 2;
}
