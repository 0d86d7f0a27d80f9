nufus = 85__000_000
il = 81
print('İl başına ortalama:', nufus // il)
