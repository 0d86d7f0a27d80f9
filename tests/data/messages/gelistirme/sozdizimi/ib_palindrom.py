kelime = input("Bir kelime girin: ")
kelime = kelime.lower()
if kelime = kelime[::-1]:
    print("Palindromdur")
else:
    print("Palindrom değildir")
