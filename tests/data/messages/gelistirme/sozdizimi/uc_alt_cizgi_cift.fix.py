nufus = 85_000_000
il = 81
print('İl başına ortalama:', nufus // il)
