# Not hesaplama ödevi
# Öğrencinin vize, final ve ödev notlarından ortalama hesaplanır

def harf_notu(ortalama):
    if ortalama >= 85:
        return "AA"
    elif ortalama >= 70:
        return "BA"
    elif ortalama >= 60:
        return "BB"
    elif ortalama >= 50:
        return "CC"
    else:
        return "FF"

ad = input("Öğrencinin adı: ")
vize = float(input("Vize notu: "))
final = float(input("Final notu: "))
odev = float(input("Ödev notu: "))

ortalama = (vize + final + odev / 3
harf = harf_notu(ortalama)

print("-" * 30)
print("Öğrenci:", ad)
print("Ortalama:", round(ortalama, 2))
print("Harf notu:", harf)
if harf == "FF":
    print("Maalesef dersten kaldınız.")
else:
    print("Tebrikler, dersi geçtiniz!")
