n = int(input("Kaça kadar sayalım? "))
i = 1
while i <= n:
        print(i)
        i += 1
print("Sayma bitti")
