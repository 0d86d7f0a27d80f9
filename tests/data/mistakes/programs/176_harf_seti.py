# girdi: kalem | kelam
birinci = input("Birinci kelime: ")
ikinci = input("İkinci kelime: ")
harfler1 = set(birinci)
harfler2 = set(ikinci)
if sorted(birinci) == sorted(ikinci):
    print("Anagram")
else:
    print("Anagram değil")
print("Ortak harf sayısı:", len(harfler1.intersection(harfler2)))
print("Farklı harfler:", "".join(sorted(harfler1.symmetric_difference(harfler2))))
