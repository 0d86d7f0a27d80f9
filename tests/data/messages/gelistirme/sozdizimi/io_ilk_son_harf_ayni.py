kelime = input("Bir kelime yazın: ")
if kelime[0] = kelime[-1]:
    print("İlk ve son harf aynı")
else:
    print("İlk harf", kelime[0], "son harf", kelime[-1])
