i = 1
son = int(input("Kaça kadar? "))
while i <= son:
    if i % 2 == 0:
        print(i, "çift")
      i += 1
print("Bitti")
