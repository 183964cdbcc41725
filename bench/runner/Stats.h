#pragma once
// Median and 95th percentile of repeated measurements.
#include <QList>
#include <algorithm>
#include <cmath>

struct Figure {
    double median = NAN;
    double p95 = NAN;
    int runs = 0;
};

// p in [0, 1], nearest rank over the sorted samples.
inline double Percentile(QList<double> samples, double p)
{
    if (samples.isEmpty())
        return NAN;
    std::sort(samples.begin(), samples.end());
    const qsizetype rank = qsizetype(std::ceil(p * double(samples.size())));
    return samples[std::clamp<qsizetype>(rank - 1, 0, samples.size() - 1)];
}

inline double Median(QList<double> samples)
{
    if (samples.isEmpty())
        return NAN;
    std::sort(samples.begin(), samples.end());
    const qsizetype n = samples.size();
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

// The slow tail is the high end for times and the low end for rates.
inline Figure OfTimes(const QList<double> &samples)
{
    return {Median(samples), Percentile(samples, 0.95), int(samples.size())};
}
inline Figure OfRates(const QList<double> &samples)
{
    return {Median(samples), Percentile(samples, 0.05), int(samples.size())};
}
