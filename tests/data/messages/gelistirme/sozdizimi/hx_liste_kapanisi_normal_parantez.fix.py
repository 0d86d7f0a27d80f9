sicakliklar = [12, 15, 9, 20, 17]
en_yuksek = max(sicakliklar)
en_dusuk = min(sicakliklar)
print("En yüksek sıcaklık:", en_yuksek)
print("En düşük sıcaklık:", en_dusuk)
