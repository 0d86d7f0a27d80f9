metin = input("Bir metin girin: ")
rakam = 0
for k in metin:
    if k.isdigit():
        rakam++
print(f"Metinde {rakam} rakam var")
