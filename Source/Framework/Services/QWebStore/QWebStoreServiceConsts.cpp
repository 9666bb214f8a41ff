/*
 * Holds the table that pairs a country with the currency the shop uses for it, and hands it out as
 * a read-only view. The table is fixed at compile time, so there is nothing to initialise and no
 * order of calls to keep.
 */
#include "Source/Framework/Services/QWebStore/QWebStoreServiceConsts.h"

#include <array>

namespace TovelGames::Framework::Services::QWebStore::QWebStoreServiceConsts {
namespace {

// A pair gives the shop's currency, which need not be the country's own: ARG maps to USD and SRB
// to EUR. Row order matters to a search by currency that stops at the first match: EUR gives AUT,
// and USD gives AFG, not USA. The size is written out, so an extra row without a larger number
// does not compile, while a removed row without a smaller one leaves a pair of empty texts at the
// end.
constexpr std::array<std::pair<std::string_view, std::string_view>, 175> kCountryCurrencies = {{
    {"AFG", "USD"}, {"AGO", "USD"}, {"AIA", "USD"}, {"ALB", "USD"}, {"ARE", "AED"}, {"ARG", "USD"}, {"ARM", "USD"},
    {"ATG", "USD"}, {"AUS", "AUD"}, {"AUT", "EUR"}, {"AZE", "USD"}, {"BEL", "EUR"}, {"BEN", "USD"}, {"BFA", "USD"},
    {"BGR", "BGN"}, {"BHR", "USD"}, {"BHS", "USD"}, {"BIH", "EUR"}, {"BLR", "USD"}, {"BLZ", "USD"}, {"BMU", "USD"},
    {"BOL", "USD"}, {"BRA", "BRL"}, {"BRB", "USD"}, {"BRN", "USD"}, {"BTN", "USD"}, {"BWA", "USD"}, {"CAN", "CAD"},
    {"CHE", "CHF"}, {"CHL", "CLP"}, {"CHN", "CNY"}, {"CIV", "USD"}, {"CMR", "USD"}, {"COD", "USD"}, {"COG", "USD"},
    {"COL", "COP"}, {"CPV", "USD"}, {"CRI", "USD"}, {"CYM", "USD"}, {"CYP", "EUR"}, {"CZE", "CZK"}, {"DEU", "EUR"},
    {"DMA", "USD"}, {"DNK", "DKK"}, {"DOM", "USD"}, {"DZA", "USD"}, {"ECU", "USD"}, {"EGY", "EGP"}, {"ESP", "EUR"},
    {"EST", "EUR"}, {"FIN", "EUR"}, {"FJI", "USD"}, {"FRA", "EUR"}, {"FSM", "USD"}, {"GAB", "USD"}, {"GBR", "GBP"},
    {"GEO", "USD"}, {"GHA", "USD"}, {"GMB", "USD"}, {"GNB", "USD"}, {"GRC", "EUR"}, {"GRD", "USD"}, {"GTM", "USD"},
    {"GUY", "USD"}, {"HKG", "HKD"}, {"HND", "USD"}, {"HRV", "HRK"}, {"HUN", "HUF"}, {"IDN", "IDR"}, {"IND", "INR"},
    {"IRL", "EUR"}, {"IRQ", "USD"}, {"ISL", "USD"}, {"ISR", "ILS"}, {"ITA", "EUR"}, {"JAM", "USD"}, {"JOR", "USD"},
    {"JPN", "JPY"}, {"KAZ", "KZT"}, {"KEN", "USD"}, {"KGZ", "USD"}, {"KHM", "USD"}, {"KNA", "USD"}, {"KOR", "KRW"},
    {"KWT", "USD"}, {"LAO", "USD"}, {"LBN", "USD"}, {"LBR", "USD"}, {"LBY", "USD"}, {"LCA", "USD"}, {"LKA", "USD"},
    {"LTU", "EUR"}, {"LUX", "EUR"}, {"LVA", "EUR"}, {"MAC", "USD"}, {"MAR", "USD"}, {"MDA", "USD"}, {"MDG", "USD"},
    {"MDV", "USD"}, {"MEX", "MXN"}, {"MKD", "USD"}, {"MLI", "USD"}, {"MLT", "EUR"}, {"MMR", "USD"}, {"MNE", "EUR"},
    {"MNG", "USD"}, {"MOZ", "USD"}, {"MRT", "USD"}, {"MSR", "USD"}, {"MUS", "USD"}, {"MWI", "USD"}, {"MYS", "MYR"},
    {"NAM", "USD"}, {"NER", "USD"}, {"NGA", "NGN"}, {"NIC", "USD"}, {"NLD", "EUR"}, {"NOR", "NOK"}, {"NPL", "USD"},
    {"NRU", "USD"}, {"NZL", "NZD"}, {"OMN", "USD"}, {"PAK", "PKR"}, {"PAN", "USD"}, {"PER", "PEN"}, {"PHL", "PHP"},
    {"PLW", "USD"}, {"PNG", "USD"}, {"POL", "PLN"}, {"PRT", "EUR"}, {"PRY", "USD"}, {"QAT", "QAR"}, {"ROU", "RON"},
    {"RUS", "RUB"}, {"RWA", "USD"}, {"SAU", "SAR"}, {"SEN", "USD"}, {"SGP", "SGD"}, {"SLB", "USD"}, {"SLE", "USD"},
    {"SLV", "USD"}, {"SRB", "EUR"}, {"STP", "USD"}, {"SUR", "USD"}, {"SVK", "EUR"}, {"SVN", "EUR"}, {"SWE", "SEK"},
    {"SWZ", "USD"}, {"SYC", "USD"}, {"TCA", "USD"}, {"TCD", "USD"}, {"THA", "THB"}, {"TJK", "USD"}, {"TKM", "USD"},
    {"TON", "USD"}, {"TTO", "USD"}, {"TUN", "USD"}, {"TUR", "TRY"}, {"TWN", "TWD"}, {"TZA", "TZS"}, {"UGA", "USD"},
    {"UKR", "USD"}, {"URY", "USD"}, {"USA", "USD"}, {"UZB", "USD"}, {"VCT", "USD"}, {"VEN", "USD"}, {"VGB", "USD"},
    {"VNM", "VND"}, {"VUT", "USD"}, {"XKS", "EUR"}, {"YEM", "USD"}, {"ZAF", "ZAR"}, {"ZMB", "USD"}, {"ZWE", "USD"},
}};

}  // namespace

// The view points at static storage and the texts are literals, so callers may keep both for the
// life of the program without copying. A country that is not listed, such as CUB, simply has no
// row, and the caller has to handle that.
std::span<const std::pair<std::string_view, std::string_view>> CountryCurrencyCodeMap() { return kCountryCurrencies; }

}  // namespace TovelGames::Framework::Services::QWebStore::QWebStoreServiceConsts
