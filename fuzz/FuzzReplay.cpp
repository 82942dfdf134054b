// A driver for the fuzz targets where libFuzzer is not at hand (the GCC test build): runs each
// file given, then seeded mutations of them (bit flips, cuts, splices), so the target runs
// under the sanitizers with every test run.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

void RunOne(const std::string& input)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> seeds {std::string()};
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        seeds.push_back(bytes.str());
    }
    for (const auto& seed : seeds)
        RunOne(seed);
    std::mt19937 rng(23);
    constexpr int kMutations = 20000;
    for (int i = 0; i < kMutations; ++i) {
        std::string input = seeds[rng() % seeds.size()];
        const int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            switch (rng() % 4) {
            case 0: // flip a bit
                if (!input.empty()) input[rng() % input.size()] ^= static_cast<char>(1u << (rng() % 8));
                break;
            case 1: // cut the tail
                if (!input.empty()) input.resize(rng() % input.size());
                break;
            case 2: // a random byte anywhere
                input.insert(input.begin() + static_cast<long>(rng() % (input.size() + 1)), static_cast<char>(rng()));
                break;
            default: // a piece of another seed
                const std::string& other = seeds[rng() % seeds.size()];
                if (!other.empty()) input += other.substr(rng() % other.size());
                break;
            }
        }
        RunOne(input);
    }
    std::printf("%d inputs ran clean\n", kMutations + static_cast<int>(seeds.size()));
    return 0;
}
