#pragma once

// The kind of ad that earned something. Revenue reports carry the member's name.
enum class AdTypeEnum {
    Admob_NativeBanner,
    Admob_AOA,
    Admob_Inter,
    Admob_Reward,
    Admob_Banner,
    Max_AOA,
    Max_Inter,
    Max_Reward,
    Max_Banner,
    Max_Mrec,
};
