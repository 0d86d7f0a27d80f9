kelime = input("Kelime: ")
for harf ın kelime:
    print(harf.upper(), end=" ")
print()
print("Harf sayısı:", len(kelime))
