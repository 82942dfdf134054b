/*
 * Collects per-iteration times while benchmarks run and compares them afterwards. ReportRuns
 * passes results on to the normal console output and files each time in times_, which PrintRatios
 * reads, so PrintRatios belongs after the run has ended.
 */
#pragma once
// A console reporter that keeps every repetition's time per benchmark, then prints, for each pair
// of ours and its baseline, the ratio ours / baseline of each repetition and their minimum, median
// and maximum.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // The names ours and baseline must equal the benchmarks' function names, without arguments; a
    // pair with either side absent is left out.
    struct Pair {
        std::string label;
        std::string ours;
        std::string baseline;
    };
    enum class Time { Cpu, Real };

    RatioReporter(std::string heading, std::vector<Pair> pairs, Time time = Time::Cpu)
        : heading_(std::move(heading))
        , pairs_(std::move(pairs))
        , time_(time)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            // Aggregates such as the mean are skipped too, so they do not count as repetitions.
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            times_[run.run_name.function_name].push_back(
                time_ == Time::Cpu ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime());
        }
    }

    void PrintRatios() const
    {
        std::printf("\n%-22s %s: each repetition; min median max\n", "operation", heading_.c_str());
        for (const auto& pair : pairs_) {
            auto ours = times_.find(pair.ours);
            auto base = times_.find(pair.baseline);
            if (ours == times_.end() || base == times_.end()) continue;
            std::vector<double> ratios;
            // Repetitions pair up by index, up to the shorter list. Both benchmarks need the same
            // time unit for the quotient to mean anything.
            for (size_t i = 0; i < ours->second.size() && i < base->second.size(); i++)
                ratios.push_back(ours->second[i] / base->second[i]);
            if (ratios.empty()) continue;
            std::printf("%-22s", pair.label.c_str());
            for (double r : ratios)
                std::printf(" %.2f", r);
            std::sort(ratios.begin(), ratios.end());
            // With 7 ratios the median is index 3; with 4 it is index 2, the upper of the middle
            // two.
            std::printf(";  %.2f %.2f %.2f\n", ratios.front(), ratios[ratios.size() / 2], ratios.back());
        }
    }

private:
    std::string heading_;
    std::vector<Pair> pairs_;
    Time time_;
    std::map<std::string, std::vector<double>> times_;
};
