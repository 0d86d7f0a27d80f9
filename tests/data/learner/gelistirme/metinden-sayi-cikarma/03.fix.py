kelime = input("Bir kelime girin: ")
son_indeks = len(kelime) - 1
print("Kelimenin son harfi:", kelime[son_indeks])
print("Harf sayısı:", len(kelime))
ortanca = len(kelime) // 2
print("Ortadaki harf:", kelime[ortanca])
if kelime[0] == kelime[son_indeks]:
    print("İlk ve son harf aynı!")
