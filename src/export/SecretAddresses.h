#pragma once

#include <string_view>

#include "store/FeedRow.h"

// Feed addresses that carry something their owner would not hand on with a
// file: a user name or password (https://user:pass@host/feed), or a query
// parameter that names a key (token=, key=, apikey=, auth=, secret=,
// password=, and names ending in "token" or "_key"). Private feeds are often
// reached this way; an OPML file shared or backed up in the open gives them
// away. Nothing is changed in the addresses; this only tells.
namespace SecretAddresses {

bool carriesSecret(std::string_view address);
// Whether either of the feed's addresses does.
bool carriesSecret(const FeedRow &row);

}  // namespace SecretAddresses
