// The shop's offers, in the order of its list.
#include "app/tables/datas/Catalogue.h"

namespace zenith::datas {
namespace {

// Each offer has its price in one currency and leaves the other at its default. The goods are
// given as equipment numbers, which itemIdOfEquipment turns into item ids at compile time, so a
// bare equipment number must not be put in goodsID.
constexpr auto kOffers = std::to_array<ShopEntry>({
    {.id = 1, .goodsID = itemIdOfEquipment(34), .diamond = 500},
    {.id = 2, .goodsID = itemIdOfEquipment(16), .diamond = 500},
    {.id = 3, .goodsID = itemIdOfEquipment(25), .diamond = 500},
    {.id = 4, .goodsID = itemIdOfEquipment(31), .coins = 200000},
    {.id = 5, .goodsID = itemIdOfEquipment(22), .coins = 200000},
    {.id = 6, .goodsID = itemIdOfEquipment(13), .coins = 200000},
    {.id = 7, .goodsID = itemIdOfEquipment(1), .coins = 10000},
    {.id = 8, .goodsID = itemIdOfEquipment(19), .coins = 10000},
    {.id = 9, .goodsID = itemIdOfEquipment(28), .coins = 10000},
    {.id = 10, .goodsID = itemIdOfEquipment(10), .coins = 10000},
});

}  // namespace

// Views static data, so callers may keep the span.
std::span<const ShopEntry> ShopConf() { return kOffers; }

}  // namespace zenith::datas
