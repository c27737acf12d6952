// Buckets: the empty one takes a liquid's source out of the world, a full one puts it back. And one of milk.
#pragma once

#include "games/default/files/creative/creative.h"

namespace loam {

struct BucketLiquid {
  std::string source, flowing;
  /// The full bucket; empty for a liquid that buckets cannot take.
  std::string itemname;
  std::string inventory_image;
  std::string description;
  Groups groups;
  /// Taking leaves the source in place when another one is next to it.
  bool force_renew = false;
};

class Bucket : Services {
 public:
  Bucket(Builtin& builtin, const Creative& creative);

  void register_liquid(const BucketLiquid& liquid);
  /// By the names of both the source and the flowing node.
  const ByName<BucketLiquid>& liquids() const { return liquids_; }

 private:
  void register_empty_bucket();
  void register_full_buckets();

  NewWielded use_empty(const Use& use);
  NewWielded take(const BucketLiquid& liquid, Use use);
  NewWielded pour(const std::string& source, const Use& use);
  bool refuse_if_protected(NodePos pos, Player player, std::string_view deed);

  const Creative& creative_;
  ByName<BucketLiquid> liquids_;
};

}  // namespace loam
