//===- ExportVerilog.cpp - Export driver, output files, emission lists ----===//
//
// The entry points of the exporter and the passes that run them, the
// assignment of top-level operations to output files, the per-file emission
// lists, and their (parallel) emission into streams and files.
//
//===----------------------------------------------------------------------===//

#include "ExportVerilogInternals.h"

#include "orvix/Dialect/Comb/CombDialect.h"
#include "orvix/Dialect/HW/HWDialect.h"
#include "orvix/Dialect/OM/OMOps.h"
#include "orvix/Dialect/SV/SVDialect.h"
#include "orvix/Support/OutputFile.h"
#include "orvix/Support/Utils.h"

#include "mlir/IR/Threading.h"
#include "mlir/Pass/PassManager.h"
#include "llvm/ADT/ScopeExit.h"
#include "llvm/ADT/TypeSwitch.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/Path.h"
#include "llvm/Support/ThreadPool.h"

#include <condition_variable>
#include <mutex>

using namespace mlir;
using namespace orvix;
using namespace orvix::ExportVerilog;

const llvm::StringRef orvix::orvixHeader = "orvix_header.svh";
const llvm::StringRef orvix::orvixHeaderInclude =
    "`include \"orvix_header.svh\"\n";

/// The first operation nested in `op`, if any.
static Operation *getFirstNested(Operation *op) {
  for (Region &region : op->getRegions())
    for (Block &block : region)
      if (!block.empty())
        return &block.front();
  return nullptr;
}

/// The operation after `op` among those nested directly in its parent
/// (across its blocks and regions), if any.
static Operation *getNextNested(Operation *op) {
  if (Operation *next = op->getNextNode())
    return next;
  Block *block = op->getBlock();
  Region *region = block->getParent();
  for (auto it = std::next(Region::iterator(block)); it != region->end(); ++it)
    if (!it->empty())
      return &it->front();
  Operation *parent = region->getParentOp();
  for (unsigned i = region->getRegionNumber() + 1, e = parent->getNumRegions();
       i != e; ++i)
    for (Block &next : parent->getRegion(i))
      if (!next.empty())
        return &next.front();
  return nullptr;
}

/// The first operation of `op`'s subtree in post-order: its deepest first.
static Operation *getPostOrderFirst(Operation *op) {
  while (Operation *nested = getFirstNested(op))
    op = nested;
  return op;
}

bool ExportVerilog::walkWithoutRecursionUntil(
    Operation *root, llvm::function_ref<WalkResult(Operation *)> fn) {
  // The parent links are the stack. The successor is found before `fn`
  // runs, so that `fn` may erase the operation it is given.
  Operation *op = getPostOrderFirst(root);
  while (true) {
    Operation *next = nullptr;
    if (op != root) {
      Operation *sibling = getNextNested(op);
      next = sibling ? getPostOrderFirst(sibling) : op->getParentOp();
    }
    if (fn(op).wasInterrupted())
      return true;
    if (!next)
      return false;
    op = next;
  }
}

void ExportVerilog::walkSeveralWithoutRecursion(
    ArrayRef<Operation *> roots,
    llvm::function_ref<void(size_t, Operation *)> fn) {
  // A walk's next operation is asked for from the cache when it is found,
  // and read a turn of all the walks later.
  struct Walk {
    size_t index;
    Operation *root;
    /// The operation to visit, or, with `descend`, the operation whose
    /// post-order first is visited next.
    Operation *next;
    bool descend;
  };
  // As many as a run of top-level operations holds.
  constexpr size_t kWalksAtOnce = 16;
  SmallVector<Walk, kWalksAtOnce> walks;
  size_t nextRoot = 0;
  auto startNext = [&](Walk &walk) {
    size_t index = nextRoot++;
    walk = {index, roots[index], roots[index], /*descend=*/true};
  };
  while (walks.size() < kWalksAtOnce && nextRoot < roots.size())
    startNext(walks.emplace_back());

  while (!walks.empty()) {
    for (size_t w = 0; w < walks.size();) {
      Walk &walk = walks[w];
      Operation *op = walk.descend ? getPostOrderFirst(walk.next) : walk.next;
      bool done = op == walk.root;
      if (!done) {
        if (Operation *sibling = getNextNested(op)) {
          const char *at = reinterpret_cast<const char *>(sibling);
          __builtin_prefetch(at - 16);
          __builtin_prefetch(at + 48);
          walk.next = sibling;
          walk.descend = true;
        } else {
          walk.next = op->getParentOp();
          walk.descend = false;
        }
      }
      fn(walk.index, op);
      if (!done) {
        ++w;
      } else if (nextRoot < roots.size()) {
        startNext(walk);
        ++w;
      } else {
        walks.erase(walks.begin() + w);
      }
    }
  }
}

//===----------------------------------------------------------------------===//
// Output file assignment
//===----------------------------------------------------------------------===//

/// The "output_file" attribute of `op`, inherent or discardable.
static hw::OutputFileAttr getOutputFileAttr(Operation *op) {
  if (auto attr = op->getAttrOfType<hw::OutputFileAttr>("output_file"))
    return attr;
  if (op->getPropertiesStorageSize())
    if (auto attr = dyn_cast_or_null<hw::OutputFileAttr>(
            op->getInherentAttr("output_file").value_or(Attribute())))
      return attr;
  return {};
}

static void setOutputFileAttr(Operation *op, hw::OutputFileAttr attr) {
  if (op->getPropertiesStorageSize() &&
      op->getInherentAttr("output_file").has_value()) {
    op->setInherentAttr(StringAttr::get(op->getContext(), "output_file"),
                        attr);
    return;
  }
  op->setAttr("output_file", attr);
}

/// An inner symbol definition: the name, the defining operation, and the
/// port index when a port defines it.
using InnerSymbolDef = std::tuple<StringAttr, Operation *, size_t>;

/// Appends the inner symbols held in the port attribute dictionaries of a
/// module-like operation.
static void collectPortSymbols(Operation *op, ArrayRef<Attribute> portAttrs,
                               size_t numPorts,
                               SmallVectorImpl<InnerSymbolDef> &defs) {
  for (size_t i = 0, e = std::min(numPorts, portAttrs.size()); i != e; ++i) {
    auto attrs = dyn_cast_or_null<DictionaryAttr>(portAttrs[i]);
    if (!attrs || attrs.empty())
      continue;
    for (NamedAttribute attr : attrs)
      if (auto sym = dyn_cast<hw::InnerSymAttr>(attr.getValue()))
        if (StringAttr name = sym.getSymName())
          defs.emplace_back(name, op, i);
  }
}

/// The inner symbols of the ports of `module`, read from the port
/// dictionaries alone: the full port list (with locations) is not needed.
static void collectPortSymbols(hw::HWModuleLike module,
                               SmallVectorImpl<InnerSymbolDef> &defs) {
  collectPortSymbols(module, module.getAllPortAttrs(),
                     module.getHWModuleType().getNumPorts(), defs);
}

/// Registers the inner symbols held in the port attribute dictionaries of a
/// module-like operation.
static void addPortSymbols(hw::HWSymbolCache &cache, StringAttr moduleName,
                           hw::HWModuleLike module) {
  SmallVector<InnerSymbolDef> defs;
  collectPortSymbols(module, defs);
  for (auto [name, def, port] : defs)
    cache.addDefinition(moduleName, name, def, port);
}

namespace {
/// What gathering needs from the body of one hw.module.
struct ModuleBodyInfo {
  SmallVector<InnerSymbolDef> innerSymbols;
  bool holdsBind = false;
};
} // namespace

/// Makes `path` the key of its output file: without "." and ".."
/// components, and relative to `absoluteDirectory` (when given) if it lies
/// inside it.
static void normalizeOutputPath(SmallVectorImpl<char> &path,
                                StringRef absoluteDirectory) {
  llvm::sys::path::remove_dots(path, /*remove_dot_dot=*/true);
  if (absoluteDirectory.empty())
    return;
  SmallString<128> full;
  if (llvm::sys::path::is_absolute(path)) {
    full.assign(path.begin(), path.end());
  } else if (!path.empty() &&
             *llvm::sys::path::begin(StringRef(path.data(), path.size())) ==
                 "..") {
    // "../out/A.sv" may lead back into the directory.
    full = absoluteDirectory;
    llvm::sys::path::append(full, StringRef(path.data(), path.size()));
    llvm::sys::path::remove_dots(full, /*remove_dot_dot=*/true);
  } else {
    return;
  }
  if (!full.starts_with(absoluteDirectory))
    return;
  StringRef rest = full.str().drop_front(absoluteDirectory.size());
  if (!absoluteDirectory.ends_with(llvm::sys::path::get_separator())) {
    if (rest.empty() || !llvm::sys::path::is_separator(rest.front()))
      return;
    rest = rest.drop_front();
  }
  if (rest.empty())
    return;
  SmallString<64> relative(rest);
  path.assign(relative.begin(), relative.end());
}

void SharedEmitterState::gatherFiles(bool splitModules,
                                     StringRef outputDirectory) {
  MLIRContext *context = topModule.getContext();

  SmallString<128> absoluteDirectory;
  if (!outputDirectory.empty()) {
    absoluteDirectory = outputDirectory;
    if (llvm::sys::fs::make_absolute(absoluteDirectory))
      absoluteDirectory.clear();
    else
      llvm::sys::path::remove_dots(absoluteDirectory, /*remove_dot_dot=*/true);
  }

  // Modules referenced from emit.file bodies are printed by those files.
  llvm::DenseMap<StringAttr, SmallVector<emit::FileOp, 1>> referencedSymbols;
  for (auto file : topModule.getOps<emit::FileOp>())
    for (auto ref : file.getBodyBlock()->getOps<emit::RefOp>())
      referencedSymbols[ref.getTargetAttr().getRootReference()].push_back(
          file);

  // Module bodies were scanned for their inner symbols and binds while they
  // were named; the ports are read here, concurrently, and everything is
  // registered below, in order.
  SmallVector<hw::HWModuleOp> modules(topModule.getOps<hw::HWModuleOp>());
  std::vector<ModuleBodyInfo> moduleInfos(modules.size());
  parallelForInRuns(context, modules.size(), [&](size_t i) {
    hw::HWModuleOp mod = modules[i];
    ModuleBodyInfo &info = moduleInfos[i];
    collectPortSymbols(mod, info.innerSymbols);
    auto it = nameTable.bodyScans.find(mod);
    if (it == nameTable.bodyScans.end())
      return;
    for (auto [name, def] : it->second.innerSymbols)
      info.innerSymbols.emplace_back(name, def,
                                     hw::HWSymbolCache::Item::kNoPort);
    info.holdsBind = it->second.holdsBind;
  });
  size_t nextModule = 0;

  for (Operation &opRef : *topModule.getBody()) {
    Operation *op = &opRef;
    bool hasFileName = false;
    bool isFileOp = isa<emit::FileOp, emit::FileListOp>(op);
    bool includeReplicated = !isFileOp;
    bool listInFilelist = !isFileOp;
    SmallString<32> outputPath;

    auto attr = getOutputFileAttr(op);
    if (attr) {
      hasFileName = !attr.isDirectory();
      appendPossiblyAbsolutePath(outputPath, attr.getFilename().getValue());
      includeReplicated = attr.getIncludeReplicatedOps();
      listInFilelist = !attr.getExcludeFromFilelist();
    }

    auto separateFile = [&](Operation *op, const Twine &defaultFileName = "") {
      if (!hasFileName) {
        SmallString<32> defaultName;
        defaultFileName.toVector(defaultName);
        if (!defaultName.empty()) {
          llvm::sys::path::append(outputPath, defaultName);
        } else {
          op->emitError("file name unspecified");
          setErrorReported();
          llvm::sys::path::append(outputPath, "error.out");
        }
      }
      normalizeOutputPath(outputPath, absoluteDirectory);
      // File names are printed in separator lines and file lists.
      if (auto reason = whyNotFileName(outputPath, FileNameUse::OutputFile)) {
        op->emitError("cannot write output file \"")
            << outputPath << "\": " << *reason;
        setErrorReported();
        outputPath = "error.out";
      }

      auto destFile = StringAttr::get(context, outputPath);
      FileInfo &file = outputFiles[destFile];
      file.entries.push_back({op, replicatedOpList.size()});
      file.withReplicatedOps = includeReplicated;
      file.listedInFilelist = listInFilelist;
      file.svSource = outputPath.size() > 2 && outputPath.ends_with(".sv");

      if (!attr || attr.isDirectory())
        setOutputFileAttr(op, hw::OutputFileAttr::get(
                                  destFile, !listInFilelist,
                                  includeReplicated));
    };

    auto replicate = [&] { replicatedOpList.push_back(op); };
    auto toMain = [&] {
      mainFile.entries.push_back({op, replicatedOpList.size()});
    };
    auto registerSymbol = [&](Operation *op) {
      if (auto name = op->getAttrOfType<StringAttr>(
              SymbolTable::getSymbolAttrName()))
        symbolIndex.addDefinition(name, op);
    };

    TypeSwitch<Operation *>(op)
        .Case<emit::FileOp, emit::FileListOp>([&](auto file) {
          if (auto sym = file.getSymNameAttr())
            fileOpsByName.try_emplace(sym, op);
          separateFile(op, file.getFileName());
        })
        .Case<emit::FragmentOp>([&](auto fragment) {
          fragmentsByName[fragment.getSymNameAttr()] = fragment;
        })
        .Case<hw::HWModuleOp>([&](hw::HWModuleOp mod) {
          StringAttr modName = mod.getSymNameAttr();
          registerSymbol(op);
          const ModuleBodyInfo &info = moduleInfos[nextModule++];
          for (auto [name, def, port] : info.innerSymbols)
            symbolIndex.addDefinition(modName, name, def, port);
          if (info.holdsBind)
            bindingModules.insert(op);

          auto it = referencedSymbols.find(modName);
          if (it != referencedSymbols.end()) {
            if (it->second.size() > 1 || attr) {
              op->emitError("modules can be emitted to a single file");
              setErrorReported();
            }
            return;
          }
          if (attr || splitModules)
            separateFile(op, hw::getVerilogModuleNameAttr(op).getValue() +
                                 ".sv");
          else
            toMain();
        })
        .Case<sv::InterfaceOp>([&](sv::InterfaceOp intf) {
          // Members live in the interface's own scope; references to them
          // go through the interface.
          registerSymbol(op);
          if (attr || splitModules)
            separateFile(op, getSymOpName(intf) + ".sv");
          else
            toMain();
        })
        .Case<sv::SVVerbatimSourceOp>([&](sv::SVVerbatimSourceOp source) {
          // Named only by its own "output_file"; without a file name there
          // it has none.
          registerSymbol(op);
          separateFile(op);
        })
        .Case<hw::HWModuleGeneratedOp>([&](hw::HWModuleGeneratedOp mod) {
          // Printed as a comment naming the generated module, placed like a
          // module so that the comment lands where the module would.
          registerSymbol(op);
          if (attr || splitModules)
            separateFile(op, hw::getVerilogModuleNameAttr(op).getValue() +
                                 ".sv");
          else
            toMain();
        })
        .Case<hw::HWModuleExternOp>([&](hw::HWModuleExternOp mod) {
          registerSymbol(op);
          addPortSymbols(symbolIndex, mod.getSymNameAttr(), mod);
        })
        .Case<sv::SVVerbatimModuleOp>([&](sv::SVVerbatimModuleOp mod) {
          registerSymbol(op);
          addPortSymbols(symbolIndex, mod.getSymNameAttr(), mod);
        })
        .Case<sv::VerbatimOp, sv::IfDefOp, sv::MacroDefOp, sv::IncludeOp,
              sv::FuncDPIImportOp>([&](Operation *) {
          if (attr)
            separateFile(op);
          else
            replicate();
        })
        .Case<sv::FuncOp, hw::TypeScopeOp>([&](Operation *) {
          registerSymbol(op);
          if (attr)
            separateFile(op);
          else
            replicate();
        })
        .Case<sv::MacroErrorOp>([&](auto) { replicate(); })
        .Case<sv::BindOp>([&](auto) {
          if (attr)
            separateFile(op);
          else
            separateFile(op, "bindfile.sv");
        })
        .Case<hw::HWGeneratorSchemaOp, hw::HierPathOp, sv::MacroDeclOp>(
            [&](Operation *) { registerSymbol(op); })
        .Case<om::ClassLike>([&](om::ClassLike cls) {
          symbolIndex.addDefinition(cls.getSymNameAttr(), op);
        })
        .Case<sv::ReserveNamesOp, om::ConstantOp>([&](Operation *) {})
        .Default([&](Operation *) {
          op->emitError("unknown operation (SharedEmitterState::gatherFiles)");
          setErrorReported();
        });
  }

  symbolIndex.freeze();
}

//===----------------------------------------------------------------------===//
// Emission lists
//===----------------------------------------------------------------------===//

void SharedEmitterState::collectOpsForFile(const FileInfo &file,
                                           std::vector<StringOrOpToEmit> &list,
                                           bool useHeader) {
  if (file.svSource && !loweringOptions.omitVersionComment)
    list.emplace_back(getOrvixVersionComment());

  size_t lastReplicated;
  if (useHeader && file.withReplicatedOps && !file.headerFile) {
    list.emplace_back(orvixHeaderInclude);
    lastReplicated = 0;
  } else {
    lastReplicated = file.withReplicatedOps ? replicatedOpList.size() : 0;
  }

  size_t nextReplicated = 0;
  llvm::SmallPtrSet<Operation *, 8> emittedFragments;
  for (const OpFileInfo &entry : file.entries) {
    for (size_t e = std::min(entry.replicatedBefore, lastReplicated);
         nextReplicated < e; ++nextReplicated)
      list.emplace_back(replicatedOpList[nextReplicated]);

    Operation *op = entry.operation;
    Attribute fragments = op->getDiscardableAttr("emit.fragments");
    if (!fragments && op->getPropertiesStorageSize())
      fragments = op->getInherentAttr("emit.fragments").value_or(Attribute());
    if (auto array = dyn_cast_or_null<ArrayAttr>(fragments)) {
      for (auto sym : array.getAsRange<FlatSymbolRefAttr>()) {
        auto it = fragmentsByName.find(sym.getAttr());
        if (it == fragmentsByName.end()) {
          setErrorReported();
          op->emitError("cannot find referenced fragment ") << sym;
          continue;
        }
        if (emittedFragments.insert(it->second).second)
          list.emplace_back(it->second);
      }
    }
    list.emplace_back(op);
  }

  for (; nextReplicated < lastReplicated; ++nextReplicated)
    list.emplace_back(replicatedOpList[nextReplicated]);
}

void SharedEmitterState::recordOutputLocations(StringAttr file,
                                               OpLocMap &locations,
                                               unsigned lineOffset) {
  if (locations.empty())
    return;
  std::vector<std::pair<Operation *, Location>> taken;
  locations.takeLocations(lineOffset, file, topModule.getContext(), taken);
  locations.clear();
  std::lock_guard<std::mutex> lock(outputLocationsMutex);
  auto &kept = outputLocations[file];
  kept.insert(kept.end(), taken.begin(), taken.end());
}

void SharedEmitterState::writeBackOutputLocations(
    ArrayRef<StringAttr> fileOrder) {
  MLIRContext *context = topModule.getContext();
  for (StringAttr file : fileOrder) {
    auto it = outputLocations.find(file);
    if (it == outputLocations.end())
      continue;
    for (auto &[op, verilogLoc] : it->second)
      op->setLoc(FusedLoc::get(context, {op->getLoc(), verilogLoc}));
    outputLocations.erase(it);
  }
  assert(outputLocations.empty() && "output locations of an unlisted file");
}

/// Calls `emit` on every item of `list` on the context's threads, and
/// meanwhile writes the items, in order, to `target` as soon as they are
/// text. Diagnostics are ordered as by parallelForEach.
template <typename EmitFn>
static void emitAndWriteInOrder(MLIRContext *context,
                                std::vector<StringOrOpToEmit> &list,
                                llvm::raw_ostream &target, EmitFn &emit) {
  size_t numItems = list.size();
  std::unique_ptr<std::atomic<bool>[]> done(new std::atomic<bool>[numItems]);
  for (size_t i = 0; i != numItems; ++i)
    done[i].store(false, std::memory_order_relaxed);
  std::atomic<size_t> nextItem{0};
  std::mutex doneMutex;
  std::condition_variable doneChanged;

  ParallelDiagnosticHandler handler(context);
  // Emits the next unclaimed item; false when none is left.
  auto emitNext = [&] {
    size_t index = nextItem.fetch_add(1, std::memory_order_relaxed);
    if (index >= numItems)
      return false;
    handler.setOrderIDForThread(index);
    emit(list[index]);
    handler.eraseOrderIDForThread();
    {
      std::lock_guard<std::mutex> lock(doneMutex);
      done[index].store(true, std::memory_order_release);
    }
    doneChanged.notify_one();
    return true;
  };

  llvm::ThreadPoolInterface &pool = context->getThreadPool();
  llvm::ThreadPoolTaskGroup tasks(pool);
  size_t numWorkers =
      std::min<size_t>(numItems, pool.getMaxConcurrency()) - (numItems != 0);
  for (size_t i = 0; i != numWorkers; ++i)
    tasks.async([&] {
      while (emitNext()) {
      }
    });

  // The writer helps emitting while the next item to write is not ready.
  for (size_t i = 0; i != numItems; ++i) {
    while (!done[i].load(std::memory_order_acquire)) {
      if (emitNext())
        continue;
      std::unique_lock<std::mutex> lock(doneMutex);
      doneChanged.wait(lock,
                       [&] { return done[i].load(std::memory_order_acquire); });
    }
    target << list[i].getStringData();
    list[i].releaseString();
  }
  tasks.wait();
}

namespace {
/// Holds the diagnostics that tasks report while they emit the items of a
/// list concurrently, per item, until the calling thread replays them where
/// it writes the item: diagnostics come in list order, as on the sequential
/// path, also around items that are emitted in place.
class DiagnosticsByItem {
public:
  DiagnosticsByItem(MLIRContext *context, size_t numItems)
      : engine(context->getDiagEngine()), byItem(numItems) {
    id = engine.registerHandler([this](Diagnostic &diag) {
      if (current.first != this)
        return failure();
      // Each item is emitted by one thread only.
      byItem[current.second].push_back(std::move(diag));
      return success();
    });
  }
  ~DiagnosticsByItem() {
    engine.eraseHandler(id);
    for (size_t i = 0, e = byItem.size(); i != e; ++i)
      replay(i);
  }

  /// Collects what the calling thread reports for item `index`, until
  /// `stopCollecting`.
  void collectFor(size_t index) { current = {this, index}; }
  void stopCollecting() { current = {nullptr, 0}; }

  /// Reports what was collected for item `index`.
  void replay(size_t index) {
    for (Diagnostic &diag : byItem[index])
      engine.emit(std::move(diag));
    byItem[index].clear();
  }

private:
  static thread_local std::pair<const DiagnosticsByItem *, size_t> current;
  DiagnosticEngine &engine;
  DiagnosticEngine::HandlerID id;
  std::vector<std::vector<Diagnostic>> byItem;
};
} // namespace

thread_local std::pair<const DiagnosticsByItem *, size_t>
    DiagnosticsByItem::current = {nullptr, 0};

/// Emits one operation into a stream of its own state.
static bool emitOpInto(SharedEmitterState &shared, Operation *op,
                       llvm::raw_ostream &os, StringAttr outputName,
                       OpLocMap &locMap) {
  VerilogEmitterState state(shared.topModule, shared, shared.loweringOptions,
                            shared.symbolIndex, shared.nameTable,
                            shared.fileOpsByName, os, outputName, locMap);
  emitOperation(state, op);
  state.pp.eof();
  return state.hadEmitError;
}

void SharedEmitterState::emitOps(std::vector<StringOrOpToEmit> &list,
                                 llvm::formatted_raw_ostream &os,
                                 StringAttr outputName, bool inParallel,
                                 llvm::raw_ostream *target) {
  MLIRContext *context = topModule.getContext();

  // Binds and modules holding binds look at other modules' names and are
  // emitted while stitching.
  auto isStitchedInPlace = [&](Operation *op) {
    return isa<sv::BindOp>(op) || bindingModules.count(op);
  };
  // A list with a single operation to emit (one large module, say) gains
  // nothing from the thread pool: emit it straight into the stream, which
  // also keeps its whole text out of memory. The text is the same on both
  // paths; binds and recorded locations keep the parallel path's handling.
  auto hasOneOperationAtMost = [&] {
    if (loweringOptions.trackOutputLocations)
      return false;
    size_t numOps = 0;
    for (StringOrOpToEmit &item : list)
      if (Operation *op = item.getOperation())
        if (isStitchedInPlace(op) || ++numOps > 1)
          return false;
    return true;
  };

  // Without recorded locations nothing needs the line and column of `os`,
  // and scanning every byte for them would be the bulk of the writing.
  bool writeDirectly = target && !loweringOptions.trackOutputLocations;
  bool wasUnbuffered = false;
  if (writeDirectly) {
    // `os` leaves `target` unbuffered; buffer it meanwhile rather than make a
    // system call per write.
    os.flush();
    wasUnbuffered = target->GetBufferSize() == 0;
    if (wasUnbuffered)
      target->SetBufferSize(1 << 16);
  }
  llvm::scope_exit restoreBuffering([&] {
    if (!writeDirectly)
      return;
    os.flush();
    if (wasUnbuffered)
      target->SetUnbuffered();
  });

  if (!inParallel || !context->isMultithreadingEnabled() ||
      hasOneOperationAtMost()) {
    llvm::raw_ostream &out = writeDirectly ? *target : os;
    OpLocMap locMap(os);
    VerilogEmitterState state(topModule, *this, loweringOptions, symbolIndex,
                              nameTable, fileOpsByName, out, outputName,
                              locMap);
    for (size_t i = 0, e = list.size(); i != e; ++i) {
      StringOrOpToEmit &item = list[i];
      item.verilogLocs.setStream(os);
      if (Operation *op = item.getOperation()) {
        // The next module's body is loaded while this one prints.
        for (size_t next = i + 1; next != e; ++next)
          if (Operation *nextOp = list[next].getOperation()) {
            if (nextOp->getNumRegions() != 0 && !nextOp->getRegion(0).empty())
              if (const auto *listing = nameTable.lookupBodyListing(
                      &nextOp->getRegion(0).front()))
                prefetchOperations(listing->ops);
            break;
          }
        emitOperation(state, op);
        state.pp.eof();
        // Every token is printed: the texts kept for them can go, rather
        // than pile up over the whole list.
        state.saver.clear();
        // Lines are counted from 1, as on the parallel path.
        recordOutputLocations(outputName, locMap, 1);
      } else {
        out << item.getStringData();
      }
    }
    if (state.hadEmitError)
      setErrorReported();
    return;
  }

  // Emit every operation into a private buffer.
  auto emitIntoBuffer = [&](StringOrOpToEmit &item) {
    Operation *op = item.getOperation();
    if (!op || isStitchedInPlace(op))
      return;
    std::string buffer;
    llvm::raw_string_ostream sos(buffer);
    // Lines and columns are counted, by scanning every byte, only for
    // recorded output locations.
    std::optional<llvm::formatted_raw_ostream> fos;
    llvm::raw_ostream *out = &sos;
    if (loweringOptions.trackOutputLocations) {
      fos.emplace(sos);
      item.verilogLocs.setStream(*fos);
      out = &*fos;
    }
    // The string stream is unbuffered: without a buffer here, every token
    // would be appended on its own.
    out->SetBufferSize(8192);
    if (emitOpInto(*this, op, *out, outputName, item.verilogLocs))
      setErrorReported();
    out->flush();
    item.setString(buffer);
  };

  if (writeDirectly && llvm::none_of(list, [&](StringOrOpToEmit &item) {
        Operation *op = item.getOperation();
        return op && isStitchedInPlace(op);
      })) {
    emitAndWriteInOrder(context, list, *target, emitIntoBuffer);
    return;
  }

  DiagnosticsByItem diagnostics(context, list.size());
  {
    std::atomic<size_t> nextItem{0};
    auto emitItems = [&] {
      for (size_t i; (i = nextItem.fetch_add(1)) < list.size();) {
        diagnostics.collectFor(i);
        emitIntoBuffer(list[i]);
        diagnostics.stopCollecting();
      }
    };
    llvm::ThreadPoolInterface &pool = context->getThreadPool();
    llvm::ThreadPoolTaskGroup tasks(pool);
    size_t numWorkers = std::min<size_t>(list.size(), pool.getMaxConcurrency());
    for (size_t i = 1; i < numWorkers; ++i)
      tasks.async(emitItems);
    emitItems();
    tasks.wait();
  }

  // Everything is written, also after an error, as on the sequential path.
  for (size_t i = 0, e = list.size(); i != e; ++i) {
    StringOrOpToEmit &item = list[i];
    diagnostics.replay(i);
    if (Operation *op = item.getOperation()) {
      item.verilogLocs.setStream(os);
      if (emitOpInto(*this, op, os, outputName, item.verilogLocs))
        setErrorReported();
      // Lines are counted from 1 everywhere.
      recordOutputLocations(outputName, item.verilogLocs, 1);
      continue;
    }
    if (writeDirectly) {
      os.flush();
      *target << item.getStringData();
      item.releaseString();
      continue;
    }
    unsigned lineOffset = os.getLine() + 1;
    os << item.getStringData();
    item.releaseString();
    recordOutputLocations(outputName, item.verilogLocs, lineOffset);
  }
}

//===----------------------------------------------------------------------===//
// Entry points
//===----------------------------------------------------------------------===//

namespace {
/// Notes every error diagnostic reported while it lives, whichever step
/// reports it: name legalization, for one, reports an error and goes on.
class ErrorWatch {
public:
  explicit ErrorWatch(MLIRContext *context)
      : engine(context->getDiagEngine()) {
    id = engine.registerHandler([this](Diagnostic &diag) {
      if (diag.getSeverity() == DiagnosticSeverity::Error)
        sawError.store(true, std::memory_order_relaxed);
      return failure(); // Leave it to the handlers that print it.
    });
  }
  ~ErrorWatch() { engine.eraseHandler(id); }
  bool errorReported() const {
    return sawError.load(std::memory_order_relaxed);
  }

private:
  DiagnosticEngine &engine;
  DiagnosticEngine::HandlerID id;
  std::atomic<bool> sawError{false};
};
} // namespace

/// Rewrites the design so that every operation has a direct Verilog form:
/// anonymous enums get typedefs, then every emittable module is prepared.
/// Every module is prepared even after one fails, so that all errors come
/// out, in module order, however many threads run.
static LogicalResult prepareDesign(ModuleOp module,
                                   WalkAheadByBody &bodyOrders) {
  // One walk over each top-level operation, concurrently, finds what the
  // steps before the preparation of each module would otherwise walk the
  // design for, each on its own: whether anonymous enums need rewriting
  // there, the emittable modules (in post-order), and whether a module
  // that is a top-level operation has zero-width logic to prune.
  struct TopLevelScan {
    bool mayNeedAnonEnums = false;
    bool blocksPruningShortcut = false;
    SmallVector<hw::HWEmittableModuleLike, 1> modules;
    /// The body of the top-level operation when it is a module, and the
    /// order of its operations.
    Block *body = nullptr;
    WalkAhead bodyOrder;
  };
  MLIRContext *context = module.getContext();
  SmallVector<Operation *> topLevelOps;
  for (Operation &op : *module.getBody())
    topLevelOps.push_back(&op);
  std::vector<TopLevelScan> scans(topLevelOps.size());
  SmallVector<Dialect *, 3> pruneLegal =
      getZeroValuedLogicLegalDialects(context);
  // The top-level operations of a run are walked together, so that the
  // loads of the first look at their operations overlap.
  parallelForEachRun(
      context, topLevelOps.size(), [&](size_t begin, size_t end) {
        for (size_t i = begin; i != end; ++i) {
          Operation *top = topLevelOps[i];
          if (isa<hw::HWEmittableModuleLike>(top) &&
              top->getNumRegions() != 0 && !top->getRegion(0).empty())
            scans[i].body = &top->getRegion(0).front();
        }
        walkSeveralWithoutRecursion(
            ArrayRef<Operation *>(topLevelOps).slice(begin, end - begin),
            [&](size_t run, Operation *op) {
              TopLevelScan &scan = scans[begin + run];
              // The body's operations are met in order.
              if (op->getBlock() == scan.body)
                scan.bodyOrder.visit(op);
              if (!scan.mayNeedAnonEnums && mayNeedAnonEnumLegalization(op))
                scan.mayNeedAnonEnums = true;
              if (!scan.blocksPruningShortcut &&
                  blocksZeroValuedLogicShortcut(
                      op, /*isRoot=*/op == topLevelOps[begin + run],
                      pruneLegal))
                scan.blocksPruningShortcut = true;
              // A module without a body has nothing to prepare; the test for
              // a region first spares most operations the interface lookup.
              if (op->getNumRegions() != 0)
                if (auto mod = dyn_cast<hw::HWEmittableModuleLike>(op))
                  scan.modules.push_back(mod);
            });
      });

  std::vector<char> needsAnonEnums(scans.size());
  for (size_t i = 0, e = scans.size(); i != e; ++i)
    needsAnonEnums[i] = scans[i].mayNeedAnonEnums;
  legalizeAnonEnums(module, needsAnonEnums);

  LoweringOptions options(module);
  // The scan answers for a module alone in its top-level operation that is
  // isolated and left alone by the enum rewrite; the others are checked
  // when they are prepared.
  SmallVector<std::pair<hw::HWEmittableModuleLike, bool>, 3> modules;
  // The order of each module's body walks, starting from the scan's.
  std::vector<WalkAhead> bodyOrderOf;
  for (size_t i = 0, e = scans.size(); i != e; ++i) {
    TopLevelScan &scan = scans[i];
    bool known = scan.modules.size() == 1 &&
                 scan.modules.front().getOperation() == topLevelOps[i] &&
                 topLevelOps[i]->hasTrait<OpTrait::IsIsolatedFromAbove>() &&
                 !scan.mayNeedAnonEnums && !scan.blocksPruningShortcut;
    for (hw::HWEmittableModuleLike mod : scan.modules) {
      modules.push_back({mod, known});
      bodyOrderOf.emplace_back();
      if (mod.getOperation() == topLevelOps[i])
        bodyOrderOf.back() = std::move(scan.bodyOrder);
    }
  }
  std::atomic<bool> anyFailed{false};
  parallelFor(context, 0, modules.size(), [&](size_t i) {
    if (failed(ExportVerilog::prepareHWModule(
            modules[i].first, options, modules[i].second, &bodyOrderOf[i])))
      anyFailed.store(true, std::memory_order_relaxed);
  });
  for (size_t i = 0, e = modules.size(); i != e; ++i)
    if (bodyOrderOf[i].hasRecord())
      bodyOrders.try_emplace(&modules[i].first->getRegion(0).front(),
                             std::move(bodyOrderOf[i]));
  return failure(anyFailed.load());
}

/// Prepares the design and writes it with `write` (one stream or a
/// directory), which is handed the orders the preparation's walks left for
/// naming. Functions and passes alike go through here, so that every path
/// prepares the same way, and fail whenever an error was reported.
static LogicalResult prepareAndExport(
    ModuleOp module,
    llvm::function_ref<LogicalResult(ModuleOp, WalkAheadByBody &)> write) {
  ErrorWatch errors(module.getContext());
  WalkAheadByBody bodyOrders;
  if (failed(prepareDesign(module, bodyOrders)))
    return failure();
  LogicalResult written = write(module, bodyOrders);
  return failure(failed(written) || errors.errorReported());
}

/// The dialects whose operations and attributes the export creates; the
/// caller may not have loaded them.
static void loadExportDialects(ModuleOp module) {
  module.getContext()
      ->loadDialect<hw::HWDialect, comb::CombDialect, sv::SVDialect>();
}

static LogicalResult exportVerilogImpl(ModuleOp module, llvm::raw_ostream &os,
                                       WalkAheadByBody &bodyOrders) {
  LoweringOptions options(module);
  GlobalNameTable globalNames =
      legalizeGlobalNames(module, options, &bodyOrders);

  bool namesFailed = globalNames.failed;
  SharedEmitterState emitter(module, options, std::move(globalNames));
  if (namesFailed)
    emitter.setErrorReported();
  emitter.gatherFiles(false);

  if (options.emitReplicatedOpsToHeader)
    module.emitWarning()
        << "`emitReplicatedOpsToHeader` option is enabled but an header is "
           "created only at SplitExportVerilog";

  std::vector<StringOrOpToEmit> list;
  emitter.collectOpsForFile(emitter.mainFile, list);
  for (auto &it : emitter.outputFiles) {
    list.emplace_back("\n// ----- 8< ----- FILE \"" + it.first.str() +
                      "\" ----- 8< -----\n\n");
    emitter.collectOpsForFile(it.second, list);
  }

  llvm::formatted_raw_ostream rs(os);
  StringAttr outputName = StringAttr::get(module.getContext(), "");
  emitter.emitOps(list, rs, outputName, /*inParallel=*/true, /*target=*/&os);
  rs.flush();
  emitter.writeBackOutputLocations(outputName);
  // A failed write to standard output is reported here rather than left to
  // the stream's destructor at exit, which would end the process with a
  // fatal error. Other streams belong to the caller, who checks them.
  if (&os == &llvm::outs()) {
    std::string writeError = takeStreamError(llvm::outs());
    if (!writeError.empty()) {
      module.emitError("cannot write to standard output: ") << writeError;
      emitter.setErrorReported();
    }
  }
  return failure(emitter.errorReported);
}

LogicalResult orvix::exportVerilog(ModuleOp module, llvm::raw_ostream &os) {
  loadExportDialects(module);
  return prepareAndExport(module,
                          [&](ModuleOp module, WalkAheadByBody &bodyOrders) {
                            return exportVerilogImpl(module, os, bodyOrders);
                          });
}

bool ExportVerilog::createOutputDirectory(StringRef path,
                                          SharedEmitterState &emitter) {
  StringRef outputDir = llvm::sys::path::parent_path(path);
  if (outputDir.empty())
    return true;
  std::error_code error = llvm::sys::fs::create_directories(
      outputDir, /*IgnoreExisting=*/true,
      llvm::sys::fs::perms::owner_all | llvm::sys::fs::perms::group_all);
  if (error) {
    emitter.topModule.emitError("cannot create output directory \"")
        << outputDir << "\": " << error.message();
    emitter.setErrorReported();
    return false;
  }
  return true;
}

static LogicalResult exportSplitVerilogImpl(ModuleOp module, StringRef dirname,
                                            WalkAheadByBody &bodyOrders) {
  // Any error, whichever step reports it, keeps the targets as they were.
  ErrorWatch errors(module.getContext());
  LoweringOptions options(module);
  GlobalNameTable globalNames =
      legalizeGlobalNames(module, options, &bodyOrders);

  bool namesFailed = globalNames.failed;
  SharedEmitterState emitter(module, options, std::move(globalNames));
  if (namesFailed)
    emitter.setErrorReported();
  emitter.gatherFiles(true, dirname);

  // The file list would overwrite an output file of its name.
  auto filelistEntry = emitter.outputFiles.find(
      StringAttr::get(module.getContext(), "filelist.f"));
  if (filelistEntry != emitter.outputFiles.end()) {
    const auto &entries = filelistEntry->second.entries;
    Operation *op = entries.empty() ? module.getOperation()
                                    : entries.front().operation;
    op->emitError("output file \"filelist.f\" is the name of the file list");
    emitter.setErrorReported();
  }

  if (options.emitReplicatedOpsToHeader) {
    auto headerName = StringAttr::get(module.getContext(), orvixHeader);
    if (emitter.outputFiles.count(headerName)) {
      module.emitError() << "tried to emit a heder to " << orvixHeader
                         << ", but the file is used as an output too.";
      return failure();
    }
    FileInfo header;
    header.withReplicatedOps = true;
    header.listedInFilelist = true;
    header.headerFile = true;
    header.svSource = true;
    emitter.outputFiles.insert({headerName, std::move(header)});
  }

  // Every file is written next to its target first, and the targets are
  // replaced only once the whole export succeeded: a failed export leaves
  // every previous output as it was.
  auto &files = emitter.outputFiles;
  std::vector<StagedOutputFile> staged(files.size());
  auto reportWriteError = [&](const std::string &error) {
    module.emitError(error);
    emitter.setErrorReported();
  };
  MLIRContext *context = module.getContext();
  std::vector<StringAttr> fullPaths;
  fullPaths.reserve(files.size());
  for (auto &entry : files) {
    SmallString<128> fullPath(dirname);
    appendPossiblyAbsolutePath(fullPath, entry.first.getValue());
    fullPaths.push_back(StringAttr::get(context, fullPath));
  }
  auto emitFile = [&](size_t index) {
    auto &entry = *(files.begin() + index);
    StringRef fullPath = fullPaths[index].getValue();
    if (!createOutputDirectory(fullPath, emitter))
      return;
    std::vector<StringOrOpToEmit> list;
    emitter.collectOpsForFile(entry.second, list,
                              options.emitReplicatedOpsToHeader);
    std::string text;
    {
      llvm::raw_string_ostream sos(text);
      llvm::formatted_raw_ostream rs(sos);
      rs.SetBufferSize(8192);
      emitter.emitOps(list, rs, fullPaths[index], /*inParallel=*/false,
                      /*target=*/&sos);
      rs.flush();
    }
    std::string error;
    if (!staged[index].stage(fullPath, text, error))
      reportWriteError(error);
  };

  parallelFor(context, 0, files.size(), emitFile);
  emitter.writeBackOutputLocations(fullPaths);

  SmallString<128> filelistPath(dirname);
  llvm::sys::path::append(filelistPath, "filelist.f");
  std::string filelist;
  for (auto &it : files)
    if (it.second.listedInFilelist)
      (filelist += it.first.getValue()) += "\n";
  StagedOutputFile stagedFilelist;
  std::string error;
  if (!stagedFilelist.stage(filelistPath, filelist, error))
    reportWriteError(error);

  auto anyError = [&] {
    return emitter.errorReported || errors.errorReported();
  };
  if (anyError())
    return failure();

  parallelFor(context, 0, staged.size(), [&](size_t index) {
    std::string error;
    if (!staged[index].commit(error))
      reportWriteError(error);
  });
  // The file list goes last: it names files that are all in place.
  if (anyError())
    return failure();
  if (!stagedFilelist.commit(error))
    reportWriteError(error);
  return failure(emitter.errorReported);
}

LogicalResult orvix::exportSplitVerilog(ModuleOp module, StringRef dirname) {
  loadExportDialects(module);
  return prepareAndExport(
      module, [&](ModuleOp module, WalkAheadByBody &bodyOrders) {
        return exportSplitVerilogImpl(module, dirname, bodyOrders);
      });
}

//===----------------------------------------------------------------------===//
// Passes
//===----------------------------------------------------------------------===//

namespace orvix {
#define GEN_PASS_DEF_EXPORTVERILOG
#define GEN_PASS_DEF_EXPORTSPLITVERILOG
#include "orvix/ExportVerilog/Passes.h.inc"
} // namespace orvix

namespace {
struct ExportVerilogPass
    : public orvix::impl::ExportVerilogBase<ExportVerilogPass> {
  ExportVerilogPass(llvm::raw_ostream &os) : os(os) {}

  void runOnOperation() override {
    if (failed(prepareAndExport(
            getOperation(), [&](ModuleOp module, WalkAheadByBody &bodyOrders) {
              return exportVerilogImpl(module, os, bodyOrders);
            })))
      signalPassFailure();
  }

private:
  llvm::raw_ostream &os;
};

struct ExportVerilogStreamOwnedPass : public ExportVerilogPass {
  ExportVerilogStreamOwnedPass(std::unique_ptr<llvm::raw_ostream> os)
      : ExportVerilogPass(*os), owned(std::move(os)) {}

private:
  std::unique_ptr<llvm::raw_ostream> owned;
};

struct ExportSplitVerilogPass
    : public orvix::impl::ExportSplitVerilogBase<ExportSplitVerilogPass> {
  ExportSplitVerilogPass() = default;
  ExportSplitVerilogPass(StringRef directory) {
    directoryName = directory.str();
  }

  void runOnOperation() override {
    if (failed(prepareAndExport(
            getOperation(), [&](ModuleOp module, WalkAheadByBody &bodyOrders) {
              return exportSplitVerilogImpl(module, directoryName, bodyOrders);
            })))
      signalPassFailure();
  }
};
} // namespace

std::unique_ptr<Pass>
orvix::createExportVerilogPass(std::unique_ptr<llvm::raw_ostream> os) {
  return std::make_unique<ExportVerilogStreamOwnedPass>(std::move(os));
}

std::unique_ptr<Pass> orvix::createExportVerilogPass(llvm::raw_ostream &os) {
  return std::make_unique<ExportVerilogPass>(os);
}

std::unique_ptr<Pass> orvix::createExportVerilogPass() {
  return createExportVerilogPass(llvm::outs());
}

std::unique_ptr<Pass>
orvix::createExportSplitVerilogPass(StringRef directory) {
  return std::make_unique<ExportSplitVerilogPass>(directory);
}

namespace orvix {
#define GEN_PASS_REGISTRATION
#include "orvix/ExportVerilog/Passes.h.inc"
} // namespace orvix

void orvix::registerExportVerilogPasses() {
  registerORVIXExportVerilogPasses();
  ExportVerilog::registerTestLegalizeNamesPass();
}
