#include "app/Screens.h"
#include "shell/LayerManager.h"

namespace vork {

void registerLotteryScreens() {
    // To come: BaoXiang and LotterySurprise.
}

} // namespace vork
