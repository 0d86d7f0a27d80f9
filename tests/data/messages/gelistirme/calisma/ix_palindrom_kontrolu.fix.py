kelime = input("Bir kelime girin: ")
palindrom = True
for i in range(len(kelime) // 2):
    if kelime[i] != kelime[len(kelime) - 1 - i]:
        palindrom = False
if palindrom:
    print(f"{kelime} bir palindromdur.")
else:
    print(f"{kelime} palindrom değildir.")
