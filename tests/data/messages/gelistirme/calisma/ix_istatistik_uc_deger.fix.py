def istatistik(sayilar):
    en_kucuk = min(sayilar)
    en_buyuk = max(sayilar)
    ortalama = sum(sayilar) / len(sayilar)
    return en_kucuk, en_buyuk, ortalama

veriler = [int(x) for x in input("Sayılar: ").split()]
enk, enb, ort = istatistik(veriler)
print(f"En küçük: {enk}, en büyük: {enb}, ortalama: {ort:.1f}")
