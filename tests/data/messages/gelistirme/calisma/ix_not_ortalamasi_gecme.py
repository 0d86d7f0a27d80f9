def ortalama_hesapla(vize, final):
    ortalama = vize * 0.4 + final * 0.6
    print("Ortalamanız:", ortalama)

vize = int(input("Vize notu: "))
final = int(input("Final notu: "))
ort = ortalama_hesapla(vize, final)
if ort > 49:
    print("Dersi geçtiniz.")
else:
    print("Dersten kaldınız.")
