// (being written) command line
namespace app {}
