kelime = input("Bir kelime yazın: ")
print("Harf sayısı:", len(kelime))
print("Kelimenin harfleri:")
for harf in kelime:
print(harf.upper())