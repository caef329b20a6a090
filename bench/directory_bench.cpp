// A very large branch directory (tens of thousands of rows): reading the
// answer, then the state list and the city list of the biggest state in
// Portuguese order, as the login screen fills them. Reading the JSON is the
// main cost; the lists ask the collator only about distinct texts, which the
// last benchmark compares with sorting every raw value.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/pure/branch_directory.h"
#include "core/text_order.h"

namespace {

using namespace facets;

const char* const kStates[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                               "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
const char* const kCityWords[] = {"São", "Santa", "Águas de", "Vila", "Porto", "Nova", "Campo", "Goiânia", "Maceió",
                                  "Ribeirão", "Itá", "Belém"};
const char* const kTypes[] = {"ZUVO", "Filial", "Franquia"};

// `rows` rows; a third of them in São Paulo, ~40 cities per state, a few
// dozen units per city.
std::string directory(int rows) {
  std::string body = "[";
  for (int i = 0; i < rows; ++i) {
    const char* uf = i % 3 == 0 ? "SP" : kStates[i % 27];
    const std::string city = std::string(kCityWords[i % 12]) + " " + std::to_string(i / 12 % 40);
    const std::string unit = "Unidade " + std::to_string(i % 97) + " Ação";
    if (i) body += ',';
    body += "[" + std::to_string(i) + R"(,"X","Rua das Flores, 10","01000-000","(11) 3000-0000",")" + uf + "\",\"" +
            city + "\",\"" + unit + "\",\"" + kTypes[i % 3] + "\",\"unidade@escola.example\"]";
  }
  return body + "]";
}

void ReadDirectory(benchmark::State& state) {
  const std::string body = directory(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(readBranchDirectory(body));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(body.size()));
}
BENCHMARK(ReadDirectory)->Arg(20000)->Arg(60000)->Unit(benchmark::kMillisecond);

void AnswerToStateList(benchmark::State& state) {
  const std::string body = directory(int(state.range(0)));
  for (auto _ : state) {
    const auto d = readBranchDirectory(body);
    std::vector<std::string> ufs = statesOf(d->rows);
    sortTexts(ufs, ptBrLess);
    benchmark::DoNotOptimize(listEntries(ufs, "Selecione uma UF"));
  }
}
BENCHMARK(AnswerToStateList)->Arg(20000)->Arg(60000)->Unit(benchmark::kMillisecond);

void CityList(benchmark::State& state) {
  const auto d = readBranchDirectory(directory(int(state.range(0))));
  for (auto _ : state) {
    std::vector<std::string> cities = citiesOf(d->rows, "SP");
    sortTexts(cities, ptBrLess);
    benchmark::DoNotOptimize(listEntries(cities, "Selecione uma Cidade"));
  }
}
BENCHMARK(CityList)->Arg(20000)->Arg(60000)->Unit(benchmark::kMillisecond);

// The same city list sorted by comparing every raw value: what grouping saves.
void CityListComparingEveryRow(benchmark::State& state) {
  const auto d = readBranchDirectory(directory(int(state.range(0))));
  for (auto _ : state) {
    std::vector<std::string> cities = citiesOf(d->rows, "SP");
    std::stable_sort(cities.begin(), cities.end(), ptBrLess);
    benchmark::DoNotOptimize(listEntries(cities, "Selecione uma Cidade"));
  }
}
BENCHMARK(CityListComparingEveryRow)->Arg(20000)->Arg(60000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
