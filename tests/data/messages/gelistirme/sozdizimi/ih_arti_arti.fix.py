metin = input("Bir metin girin: ")
rakam = 0
for k in metin:
    if k.isdigit():
        rakam += 1
print(f"Metinde {rakam} rakam var")
