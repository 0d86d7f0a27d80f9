kelime = input("Kelime: ")
for harf in kelime:
    print(harf.upper(), end=" ")
print()
print("Harf sayısı:", len(kelime))
