/*
 * Works through requested boxes block by block, spreading the effort over many steps. add() turns
 * a box into a job, and step() takes the front job, handles up to 64 blocks and puts it at the
 * back if any remain. Within a job, advance() finishes one chunk's share before enter_piece()
 * moves to the next, so that a generated chunk is used up while it is still in memory.
 */
#include "engine/map/emerge_queue.h"

namespace loam {
namespace {

// Together these bound the memory that an endless job holds.
constexpr int blocks_per_step = 64;
constexpr int seconds_kept = 8;

}  // namespace

void EmergeQueue::add(const Box& box, Progress progress) {
  const Box blocks = blocks_touching(box.intersection(whole_map));
  // A box wholly off the map makes no job, and its `progress` is never called.
  if (blocks.empty()) return;
  jobs_.push_back({.blocks = blocks, .remaining = blocks.volume(), .progress = std::move(progress)});
  jobs_.back().enter_piece(blocks.min);
}

void EmergeQueue::step(bool may_generate) {
  if (jobs_.empty()) return;
  Job job = std::move(jobs_.front());
  jobs_.pop_front();
  for (int done = 0; done < blocks_per_step && job.remaining > 0; ++done) {
    const BlockPos pos = as_block(job.next);
    // The exchange uses up the permission, so a second missing block ends the step. `next` has not
    // moved, and the job resumes at that block.
    if (land_.is_missing(pos) && !std::exchange(may_generate, false)) break;
    if (Block* block = land_.load_or_generate(pos)) store_.keep(*block, seconds_kept);
    job.advance();
    // Called after advance(), so the last block is reported with 0 remaining. Damaged blocks are
    // counted and reported too.
    if (job.progress) job.progress(pos, job.remaining);
  }
  if (job.remaining > 0) jobs_.push_back(std::move(job));
}

void EmergeQueue::Job::enter_piece(NodePos corner) {
  // For blocks 0 to 9 along an axis the pieces are 0 to 2, 3 to 7 and 8 to 9, because the chunk at
  // the origin spans blocks -2 to 2.
  piece = blocks_touching(chunk_around(as_block(corner).origin())).intersection(blocks);
  next = piece.min;
}

void EmergeQueue::Job::advance() {
  if (--remaining == 0) return;
  if (next != piece.max) {
    next = *++Box::Iterator(piece, next);
  } else if (piece.max.z < blocks.max.z) {
    enter_piece({piece.min.x, piece.min.y, piece.max.z + 1});
  } else if (piece.max.y < blocks.max.y) {
    enter_piece({piece.min.x, piece.max.y + 1, blocks.min.z});
  } else {
    // Cannot step past `blocks`: after the last block `remaining` is 0 and the function has
    // returned.
    enter_piece({piece.max.x + 1, blocks.min.y, blocks.min.z});
  }
}

}  // namespace loam
