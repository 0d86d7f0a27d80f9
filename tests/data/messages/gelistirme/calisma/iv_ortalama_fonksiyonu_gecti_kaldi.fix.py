def ortalama(notlar):
    sonuc = sum(notlar) / len(notlar)
    return sonuc

vize = int(input("Vize notu: "))
final = int(input("Final notu: "))
if ortalama([vize, final]) >= 50:
    print("Dersten geçtiniz.")
else:
    print("Dersten kaldınız.")
