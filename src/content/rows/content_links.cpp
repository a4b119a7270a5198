/*
 * Lets a set of links notice content changes and fetch its master's link rows in row order.
 */
#include "content/rows/content_links.h"

#include <algorithm>
#include <utility>

#include "content/store/content_map.h"

namespace zavudu {

bool IContentLinks::TakeStale() const {
  // Stores the current revision while comparing, so a change is reported once: holding 4 at
  // revision 5 gives true, then false.
  return std::exchange(revision_, ContentMap::Revision()) != ContentMap::Revision();
}

std::vector<const ContentItemLink*> IContentLinks::FindLinks(const std::type_info& linkType) const {
  auto links = ContentMap::FindLinks(master_.Id, linkType);
  std::ranges::stable_sort(links, Before);
  return links;
}

bool IContentLinks::Before(const ContentItem* a, const ContentItem* b) {
  return a->CompareTo(*b) < 0;
}

}  // namespace zavudu
