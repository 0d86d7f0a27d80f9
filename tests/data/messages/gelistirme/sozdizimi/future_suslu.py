from __future__ import braces
print('a')
