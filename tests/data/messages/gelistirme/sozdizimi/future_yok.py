from __future__ import hizli
print('a')
