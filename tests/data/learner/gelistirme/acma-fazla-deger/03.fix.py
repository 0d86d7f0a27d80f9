def istatistik(sayılar):
    en_küçük = min(sayılar)
    en_büyük = max(sayılar)
    ortalama = sum(sayılar) / len(sayılar)
    return en_küçük, en_büyük, ortalama

ölçümler = [18.5, 21.0, 19.2, 24.8, 22.1]
en_küçük, en_büyük, ortalama = istatistik(ölçümler)
print("En düşük sıcaklık:", en_küçük)
print("En yüksek sıcaklık:", en_büyük)
print("Fark:", round(en_büyük - en_küçük, 1))
