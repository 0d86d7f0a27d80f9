harfler = ["k", "i", "t", "a", "p"]
print("Harfler:", harfler)
kelime = "".join(harfler)
print("Oluşan kelime:", kelime)
print("Kelimenin uzunluğu:", len(kelime))
if kelime == kelime[::-1]:
    print("Bu kelime tersinden de aynı okunur.")
else:
    print("Bu kelime tersinden farklı okunur.")
