fiyat = float(input("KDV hariç fiyat: "))
kdv = 20
print("KDV dahil fiyat:", round(fiyat * (1 + kdv / 100, 2))
print("KDV tutarı:", round(fiyat * kdv / 100, 2))
print("KDV oranı: %", kdv)
