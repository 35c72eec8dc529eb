/*
 * Counts datagrams sent and acknowledgements received per sequence number, keeps the latest round
 * trip and time-out for each, and works out figures from them on request. Upload and Download
 * write to the tables under a mutex. Each figure starts from Values, which copies one table under
 * the same mutex, so the arithmetic runs without the lock. GetSerial copies anew for every figure,
 * so its parts may come from different moments while the tables are being written.
 */
#include "net/kcp/kcp_statistics.h"

#include <cmath>
#include <numeric>

#include "net/kcp/kcp_logger.h"
#include "platform/diagnostics/error.h"

namespace Framework {

namespace {

constexpr std::string_view kTag = "KcpStatistcs";

std::int64_t Total(const std::vector<std::int32_t>& values) {
    // The 64-bit start value makes the whole sum 64 bits wide; a plain 0 would add up in int.
    return std::accumulate(values.begin(), values.end(), std::int64_t{0});
}

float Average(const std::vector<std::int32_t>& values) {
    return values.empty() ? 0 : static_cast<float>(Total(values)) / static_cast<float>(values.size());
}

// The distances from the average, each raised to `power`, summed, the root taken, and divided by the count.
double Spread(const std::vector<std::int32_t>& values, double power) {
    if (values.empty()) return 0;
    const float average = Average(values);
    double sum = 0;
    for (const std::int32_t value : values) sum += std::pow(std::abs(static_cast<float>(value) - average), power);
    // For 10, 20 and 30 the average is 20: power 1 gives 20 / 3, about 6.67, and power 2 gives the
    // root of 200 over 3, about 4.71.
    return std::pow(sum, 1 / power) / static_cast<double>(values.size());
}

// As in 1,234.50, whatever the device's locale.
std::string Grouped(double value) {
    std::string text = fmt::format("{:.2f}", value);
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Walks left from the point in steps of three: 1234567.50 has it at 7, so commas go in at 4
    // and 1, giving 1,234,567.50. Counting from the first digit keeps -123.00 from becoming
    // -,123.00.
    for (std::size_t at = text.find('.'); at > firstDigit + 3; at -= 3) text.insert(at - 3, 1, ',');
    return text;
}

}  // namespace

void KcpStatistics::Upload(std::int32_t sn) {
    KcpLogger::LogFormat(kTag, KcpLogger::Level::Statistics, "Upload sn:{}", sn);
    const std::lock_guard lock(mutex_);
    // A missing entry starts at 0, so a number sent three times holds 3, and the table's maximum
    // is the most sends of one number.
    ++dicts_[StatTypeUp][sn];
}

void KcpStatistics::Download(std::int32_t sn, std::int32_t rtt, std::int32_t rto) {
    KcpLogger::LogFormat(kTag, KcpLogger::Level::Statistics, "Download sn:{} rtt:{} rto:{}", sn, rtt, rto);
    const std::lock_guard lock(mutex_);
    ++dicts_[StatTypeDown][sn];
    dicts_[StatTypeRtt][sn] = rtt;
    dicts_[StatTypeRto][sn] = rto;
}

std::vector<std::int32_t> KcpStatistics::Values(int type) const {
    if (type < StatTypeUp || type > StatTypeRto) throw Engine::Error("there is no statistic of type {}", type);
    const std::lock_guard lock(mutex_);
    const auto& table = dicts_[static_cast<std::size_t>(type)];
    std::vector<std::int32_t> values;
    values.reserve(table.size());
    for (const auto& [sn, value] : table) values.push_back(value);
    return values;
}

std::int64_t KcpStatistics::GetTotal(int type) const {
    return Total(Values(type));
}

float KcpStatistics::GetAverage(int type) const {
    return Average(Values(type));
}

std::int32_t KcpStatistics::GetMax(int type) const {
    std::int32_t max = 0;
    for (const std::int32_t value : Values(type)) max = std::max(max, value);
    return max;
}

std::int32_t KcpStatistics::GetMiddle(int type) const {
    std::vector<std::int32_t> values = Values(type);
    if (values.empty()) return 0;
    // With 1, 2, 3 and 4 the index is 2, which gives 3.
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

double KcpStatistics::GetDeviation(int type) const {
    return Spread(Values(type), 1);
}

double KcpStatistics::GetVariance(int type) const {
    return Spread(Values(type), 2);
}

int KcpStatistics::GetDistinct(int type, std::int32_t min, std::int32_t max) const {
    const auto inRange = [&](std::int32_t value) { return value >= min && (value <= max || max == 0); };
    return static_cast<int>(std::ranges::count_if(Values(type), inRange));
}

// The statistic type is checked only once a figure is chosen, so an unknown mathType gives 0 even
// with an unknown statType.
double KcpStatistics::GetValue(int statType, int mathType) const {
    switch (mathType) {
        case MathTypeAverage: return GetAverage(statType);
        case MathTypeTotal: return static_cast<double>(GetTotal(statType));
        case MathTypeMax: return GetMax(statType);
        case MathTypeDeviation: return GetDeviation(statType);
        case MathTypeVariance: return GetVariance(statType);
        default: return 0;
    }
}

std::string KcpStatistics::GetSerial() const {
    const auto times = [this](int type) {
        return fmt::format("{}_{}_{}_{}", Grouped(GetAverage(type)), GetMiddle(type), Grouped(GetDeviation(type)),
                           Grouped(GetVariance(type)));
    };
    return fmt::format("{}_{}_{}_{}_{}", GetTotal(StatTypeUp), GetTotal(StatTypeDown), GetMax(StatTypeUp),
                       times(StatTypeRtt), times(StatTypeRto));
}

}  // namespace Framework
