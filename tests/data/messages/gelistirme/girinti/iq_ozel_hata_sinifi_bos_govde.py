class NegatifSayiHatasi(Exception):

sayi = int(input("Pozitif bir sayı gir: "))
try:
    if sayi < 0:
        raise NegatifSayiHatasi("Sayı negatif olamaz")
    print("Teşekkürler:", sayi)
except NegatifSayiHatasi as h:
    print(h)
