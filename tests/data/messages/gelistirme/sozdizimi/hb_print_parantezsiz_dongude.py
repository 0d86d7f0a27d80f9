çarpım_tablosu = int(input("Hangi sayının çarpım tablosu? "))
for i in range(1, 11):
    print f"{çarpım_tablosu} x {i} = {çarpım_tablosu * i}"
