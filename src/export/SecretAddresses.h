#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "store/FeedRow.h"

// Feed addresses that carry something their owner would not hand on with a
// file. Private feeds are often reached this way; an OPML file shared or
// backed up in the open gives them away. Nothing is changed in the
// addresses; this only tells.
//
// An address carries a secret when it has a user name or password
// (https://user:pass@host/feed), or a query or fragment parameter with a
// value whose name, percent-decoded and split into words at '_', '-', '.'
// and changes of case, holds a word that names a secret: a password,
// passphrase, secret, credential, signature, authorization, session, JWT or
// private feed; "token", "key" and "auth" unless a word before them says
// they only count or sort pages (page_token, sort_key). A parameter without
// a value carries nothing.
namespace SecretAddresses {

bool carriesSecret(std::string_view address);
// Whether either of the feed's addresses does.
bool carriesSecret(const FeedRow &row);

// Whether the address has a path segment that looks like a key: long,
// random, of letters and digits mixed (a private feed's own address). Told
// apart from carriesSecret(), as it may be a plain identifier.
bool mayHoldKey(std::string_view address);
bool mayHoldKey(const FeedRow &row);

// Both looks at once, each address taken apart only once: a secret in
// either address before a key.
enum class Finding { Nothing, MaybeKey, Secret };
Finding findIn(const FeedRow &row);
Finding findIn(const std::optional<std::string_view> &xmlUrl,
               const std::optional<std::string_view> &htmlUrl);

// How many feeds of an export carry a secret, and how many others may hold
// a key.
struct Counts {
  std::size_t carrying = 0;
  std::size_t mayHoldKey = 0;
  void add(Finding finding) {
    carrying += finding == Finding::Secret;
    mayHoldKey += finding == Finding::MaybeKey;
  }
};

}  // namespace SecretAddresses
