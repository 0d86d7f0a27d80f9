tc = input("TC kimlik numaranız: ")
if len(tc) == 11:
    print("Numara uzunluğu doğru")
else:
    print("TC kimlik numarası 11 haneli olmalı")
