for i in range(2):
    print(i)
     print(i * 10)
