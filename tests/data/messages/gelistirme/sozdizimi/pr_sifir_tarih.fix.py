tarih = '2024-01-05'
print(tarih)
