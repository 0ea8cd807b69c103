// The best score and the best shot of each language, mode and level over all the accounts of the device.
#pragma once

#include "shell/account_data.h"

namespace briskamot {

struct device_best_record {
    std::string holder{noone};
    int value = 0;

    bool operator==(const device_best_record&) const = default;
};

/// Both work on the account's present language and modes, and read their file afresh.
device_best_record get_device_best(data_folder& files, record_kind kind, const account_data& account, int level);

/// Does not compare: the caller decides what is a record.
void set_device_best(data_folder& files, record_kind kind, const account_data& account, int level, int value);

} // namespace briskamot
