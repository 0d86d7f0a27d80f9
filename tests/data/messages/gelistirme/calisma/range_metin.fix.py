n = input()
for i in range(int(n)):
    print(i)
