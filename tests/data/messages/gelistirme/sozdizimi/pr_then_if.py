x = int(input())
if x > 5 then:
    print('büyük')
