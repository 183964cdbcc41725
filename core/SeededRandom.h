#pragma once
// A random source that gives the same sequence for the same seed, so a run of
// problems can be made again exactly (the sampler, rule checks over many draws).
#include "core/Services.h"

#include <QRandomGenerator>

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(quint32 seed) : generator_(seed) {}
    // Reseeding from the clock would break reproducibility, so the sequence
    // simply goes on.
    void reseed() override {}
    double next() override;

private:
    QRandomGenerator generator_;
};
