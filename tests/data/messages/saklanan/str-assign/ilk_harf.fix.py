kelime = input("Bir kelime: ")
kelime = kelime[0].upper() + kelime[1:]
print(kelime)
