# Liste işlemleri: pozitif sayıların ortalaması ve istatistikler

def pozitif_ortalama(sayilar):
    pozitifler = []
    for s in sayilar:
        if s > 0:
            pozitifler.append(s)
    if len(pozitifler) == 0:
        return 0
    ortalama = sum(pozitifler) / len(pozitifler)
return ortalama

def negatif_say(sayilar):
    adet = 0
    for s in sayilar:
        if s < 0:
            adet += 1
    return adet

olcumler = [12, -3, 7, 0, -8, 15, 4, -1, 9]

print("Ölçümler:", olcumler)
print("Pozitiflerin ortalaması:", round(pozitif_ortalama(olcumler), 2))
print("Negatif sayı adedi:", negatif_say(olcumler))
print("En büyük:", max(olcumler), "En küçük:", min(olcumler))
print("Sıfırlar çıkarılmış:", [s for s in olcumler if s != 0])
