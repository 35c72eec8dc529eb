#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace Framework {

/// What one engine sent and had acknowledged, by sequence number. Any thread may use it.
/// Every figure of an empty table is 0; an unknown statistic type raises an error.
class KcpStatistics {
public:
    static constexpr int StatTypeUp = 0;    ///< Datagrams sent, under the sequence number of their first segment.
    static constexpr int StatTypeDown = 1;  ///< Acknowledgements received.
    static constexpr int StatTypeRtt = 2;   ///< The round trip of the last acknowledgement, in ms.
    static constexpr int StatTypeRto = 3;   ///< The retransmission time-out after it, in ms.

    static constexpr int MathTypeAverage = 0;
    static constexpr int MathTypeTotal = 1;
    static constexpr int MathTypeMax = 2;
    static constexpr int MathTypeDeviation = 3;
    static constexpr int MathTypeVariance = 4;

    void Upload(std::int32_t sn);
    void Download(std::int32_t sn, std::int32_t rtt, std::int32_t rto);

    std::int64_t GetTotal(int type) const;
    float GetAverage(int type) const;
    /// Never below 0.
    std::int32_t GetMax(int type) const;
    /// The upper median.
    std::int32_t GetMiddle(int type) const;
    /// The mean distance from the average.
    double GetDeviation(int type) const;
    /// Not the textbook's: the root of the summed squares, divided by the count.
    double GetVariance(int type) const;
    /// How many values lie from `min` to `max`; a `max` of 0 is no limit.
    int GetDistinct(int type, std::int32_t min, std::int32_t max) const;

    /// 0 for an unknown `mathType`.
    double GetValue(int statType, int mathType) const;
    /// Eleven figures joined by "_"; see docs/wire-protocols.md.
    std::string GetSerial() const;

private:
    std::vector<std::int32_t> Values(int type) const;

    mutable std::mutex mutex_;
    std::array<std::unordered_map<std::int32_t, std::int32_t>, 4> dicts_;
};

}  // namespace Framework
